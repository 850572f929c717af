// Declares an item class and Tinner, whose untyped array names that class in a comment.
@interface list_Item : NSObject

@property (nonatomic, assign) int w;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface Tinner : NSObject

@property (nonatomic, assign) int v;
@property (nonatomic, strong) NSArray* list; // array of list_Item

- (id)initWithDictionary:(NSDictionary*)dict;

@end

