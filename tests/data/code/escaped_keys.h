@interface Ttab	key : NSObject

@property (nonatomic, strong) NSString* in;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface new
line_Item : NSObject

@property (nonatomic, assign) int q;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject

@property (nonatomic, assign) int a"b;
@property (nonatomic, strong) NSString* back\slash;
@property (nonatomic, strong) NSArray* new
line; // array of new
line_Item
@property (nonatomic, strong) Ttab	key* tab	key;
@property (nonatomic, assign) BOOL ctl;
@property (nonatomic, strong) NSNull* 名前;
@property (nonatomic, strong) NSString* pct%s;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

