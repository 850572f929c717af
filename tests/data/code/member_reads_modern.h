// Declares a root, a child and an array item class with explicit backing variables, lightweight
// generics and instancetype initializers. The nonnull region opened here runs to the closing
// macro, so a simple object pointer without its own annotation, such as name, counts as nonnull.
// The child classes come before the root that names them.
NS_ASSUME_NONNULL_BEGIN

@interface items_Item : NSObject
{
    int _q;
}

@property (nonatomic, assign) int q;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;

@end

@interface Tuser : NSObject
{
    int _uid;
}

@property (nonatomic, assign) int uid;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;

@end

@interface TRoot : NSObject
{
    int _count;
    double _ratio;
    BOOL _on;
    NSString* _name;
    NSArray<NSString *>* _tags;
    NSDictionary<NSString *, id>* _meta;
    NSString* _avatar_url;
    Tuser* _user;
    NSArray<items_Item *>* _items; // array of items_Item
    unsigned long long _big;
    id _any;
}

@property (nonatomic, assign) int count;
@property (nonatomic, assign) double ratio;
@property (nonatomic, assign) BOOL on;
@property (nonatomic, strong) NSString* name;
// The element type is a compile-time check; the array itself does not enforce it at run time.
@property (nonatomic, strong) NSArray<NSString *>* tags;
@property (nonatomic, strong) NSDictionary<NSString *, id>* meta;
@property (nonatomic, strong) NSString* avatar_url;
@property (nonatomic, strong) Tuser* user;
@property (nonatomic, strong) NSArray<items_Item *>* items; // array of items_Item
@property (nonatomic, assign) unsigned long long big;
@property (nonatomic, strong) id any;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;

@end

NS_ASSUME_NONNULL_END
