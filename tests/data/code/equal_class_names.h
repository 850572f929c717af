/* Declares small int holders and a root with two properties, x and y, both typed as pointers to
   Same. */
@interface Same : NSObject

@property (nonatomic, assign) int b;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface Same : NSObject

@property (nonatomic, assign) int a;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject

@property (nonatomic, strong) Same* x;
@property (nonatomic, strong) Same* y;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

